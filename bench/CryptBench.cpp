// Text encryption on the 100 MB corpus, each direction with Base64 and the
// check bytes, beside openssl's Blowfish in 64-bit feedback on the same file
// (it encrypts one block per eight bytes, ours one per byte).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cryptopp/ripemd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Corpus.h"
#include "RunProgram.h"
#include "crypt/DocumentCipher.h"

namespace velmora {
namespace {

// Reads big.c once per process, in binary so line ends stay as stored; later calls return the same
// string, so loading never lands inside a timed loop.
const std::string& BigFile() {
  static const std::string text = [] {
    std::ifstream in(bench::CorpusFile("big.c"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return text;
}

// One password shared by all runs, so the decrypt benchmark decrypts with the same password it
// encrypted with.
const TSecureBytes& BenchPassword() {
  static const TSecureBytes password = SecureBytes("Geheimnis");
  return password;
}

void EncryptBig(benchmark::State& state) {
  const std::string& text = BigFile();
  // Passing the result's size to DoNotOptimize keeps the encryption from being dropped as unused.
  for (auto _ : state) benchmark::DoNotOptimize(EncryptDocumentText(text, BenchPassword()).size());
  // Throughput counts plaintext bytes, not the longer Base64 output, so encrypt and decrypt rates
  // compare directly.
  state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(EncryptBig)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void DecryptBig(benchmark::State& state) {
  // Encryption happens once before the loop; only decryption is timed.
  const std::string encrypted = EncryptDocumentText(BigFile(), BenchPassword());
  for (auto _ : state) {
    const TDecryptedText result = DecryptDocumentText(encrypted, BenchPassword());
    // Any status but dsChecked marks the run as failed instead of reporting a fast but wrong
    // decryption.
    if (result.Status != TDecryptStatus::dsChecked) state.SkipWithError("not decrypted");
    benchmark::DoNotOptimize(result.Text.size());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(BigFile().size()));
}
BENCHMARK(DecryptBig)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The same text through Crypto++ RIPEMD-256, timed beside the cipher runs.
void Ripemd256Big(benchmark::State& state) {
  const std::string& text = BigFile();
  CryptoPP::byte digest[CryptoPP::RIPEMD256::DIGESTSIZE];
  for (auto _ : state) {
    // A fresh hasher per run, so no state carries over between runs.
    CryptoPP::RIPEMD256().CalculateDigest(digest, reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size());
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(Ripemd256Big)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

using bench::RunProgram;

// Argument list for openssl enc in Blowfish CFB with a fixed key and IV; the legacy provider is
// loaded beside default because openssl keeps Blowfish there. Adding -d turns the same command
// into decryption.
std::vector<std::string> OpensslBlowfishCfb(const std::string& in, const std::string& out, bool decrypt) {
  std::vector<std::string> args = {"openssl", "enc", "-provider", "legacy", "-provider", "default", "-bf-cfb",
                                   "-K", "00112233445566778899AABBCCDDEEFF", "-iv", "0011223344556677",
                                   "-in", in, "-out", out};
  if (decrypt) args.push_back("-d");
  return args;
}

void OpensslEncryptBig(benchmark::State& state) {
  // Output goes to /dev/null, so writing the ciphertext adds no disk cost.
  const std::string file = bench::CorpusFile("big.c");
  for (auto _ : state)
    if (!RunProgram(OpensslBlowfishCfb(file, "/dev/null", false))) state.SkipWithError("openssl failed");
  // BigFile() is used only for its size, so openssl's rate counts the same bytes as the runs
  // above.
  state.SetBytesProcessed(state.iterations() * std::int64_t(BigFile().size()));
}
BENCHMARK(OpensslEncryptBig)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void OpensslDecryptBig(benchmark::State& state) {
  // The ciphertext is written once, before timing, to a temporary file that is removed after the
  // runs.
  const std::string encrypted = "/tmp/velmora-bench-bf-cfb.bin";
  // If making it fails, the benchmark is skipped before any timed run.
  if (!RunProgram(OpensslBlowfishCfb(bench::CorpusFile("big.c"), encrypted, false))) {
    state.SkipWithError("openssl failed");
    return;
  }
  for (auto _ : state)
    if (!RunProgram(OpensslBlowfishCfb(encrypted, "/dev/null", true))) state.SkipWithError("openssl failed");
  ::unlink(encrypted.c_str());
  state.SetBytesProcessed(state.iterations() * std::int64_t(BigFile().size()));
}
BENCHMARK(OpensslDecryptBig)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace velmora
