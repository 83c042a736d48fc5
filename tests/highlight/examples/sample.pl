#!/usr/bin/perl
# logstat.pl - counts the requests per host and status in a web server log
use strict;
use warnings;
use Getopt::Long qw(GetOptions);
use POSIX qw(floor strftime);
no warnings 'once';

our $VERSION = '1.04';
my %opt = (top => 10, min => 1_000, verbose => 0);
GetOptions(\%opt, 'top=i', 'min=i', 'verbose!') or die "usage: $0 [--top N] log...\n";

my (%hits, %bytes, @errors);
my $total = 0;
my $re = qr{^(\S+) \S+ \S+ \[([^\]]+)\] "(\w+) ([^"]*)" (\d{3}) (\d+|-)};

while (my $line = <>) {
    chomp $line;
    next if $line =~ /^\s*(#|$)/;          # skip comments and blank lines
    unless ($line =~ $re) {
        push @errors, "$.: cannot parse";
        next;
    }
    my ($host, $when, $method, $path, $status, $size) = ($1, $2, $3, $4, $5, $6);
    $size = 0 if $size eq '-';
    $hits{$host}{$status}++;
    $bytes{$host} += $size;
    $total++;
    $path =~ s/\?.*$//;                      # drop the query string
    $method =~ tr/a-z/A-Z/;
    warn "odd method $method\n" if $opt{verbose} and $method !~ m{^(GET|POST|HEAD)$};
}

my @hosts = sort { $bytes{$b} <=> $bytes{$a} || $a cmp $b } keys %bytes;
splice @hosts, $opt{top} if @hosts > $opt{top};

printf "%-30s %10s %8s\n", 'Host', 'Bytes', 'Share';
for my $host (@hosts) {
    next unless $bytes{$host} >= $opt{min};
    my $share = $total ? 100 * scalar(keys %{ $hits{$host} }) / $total : 0;
    printf "%-30s %10d %7.2f%%\n", $host, $bytes{$host}, $share;
}

print "Hosts: ", scalar(@hosts), ", lines: $total, last index: $#hosts\n";
print STDERR join("\n", @errors), "\n" if @errors;
print "Took ", time - $^T, " s (", strftime('%H:%M', localtime), ")\n";

sub human {
    my ($n) = @_;
    my @units = qw(B KB MB GB);
    my $i = 0;
    while ($n >= 1024 && $i < $#units) { $n /= 1024; $i++ }
    return sprintf('%.1f %s', $n, $units[$i]);
}

my $mask = 0x1F & 0b1010 | 017;
my $ratio = 1.5e-3 x 2;
local $| = 1;
print human($_), "\n" for 1 .. 3;
my $bad = `uname -a`; # a stray byte follows
my $odd = 5 µ 2;
__END__

=head1 NAME

logstat.pl - request statistics per host

=cut
