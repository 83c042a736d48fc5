//! Command-line front end of the tools.
use std::collections::HashMap;
use std::fmt::{self, Display};

/// A parsed option with its lifetime-bound name.
#[derive(Debug, Clone, PartialEq)]
pub struct Opt<'a> {
    name: &'a str,
    value: Option<u32>,
}

/* A block comment /* with a nested one */ still
   inside the outer comment */
impl<'a> Display for Opt<'a> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "--{}={:?}", self.name, self.value)
    }
}

#[cfg(test)]
fn main() -> Result<(), Box<dyn std::error::Error>> {
    let raw = r#"a "quoted" path: C:\tools"#;
    let deeper = r##"contains "# but goes on"##;
    let bytes = b"bytes\n";
    let c = 'x';
    let nl = '\n';
    let heart = '\u{2764}';
    let umlaut = 'ä';
    let mut counts: HashMap<char, usize> = HashMap::new();
    'outer: for ch in raw.chars() {
        if ch == c { break 'outer; }
        *counts.entry(ch).or_insert(0) += 1;
    }
    let total = 1_000u64 + 0xFF + 0o17 + 0b1010 + 2.5e-3f64 as u64 + 1.max(2);
    let text = "a string
over two lines";
    let r#type = r"raw
and on";
    println!("{} {} {} {:?}", deeper, bytes.len(), total, r#type);
    Ok(())
}
