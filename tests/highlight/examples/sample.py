#!/usr/bin/env python3
# Order statistics for the nightly report.
"""Reads the exported orders and prints totals per customer.

The export is a semicolon-separated file; lines that cannot
be parsed are counted and skipped, as the old tool did.
"""

import sys
from collections import defaultdict

VAT = 0.19
LIMIT = 1_000_000
MASK = 0xFF_FF
FLAGS = 0o755 | 0b1010
OLD_HEX = $1F
EPSILON = 1e-9
PHASE = 2.5j


class Report:
    '''Collects the totals; one instance per run.'''

    def __init__(self, name, currency="EUR"):
        self.name = name
        self.currency = currency
        self.totals = defaultdict(float)
        self.errors = 0

    def add(self, customer, amount):
        if amount < 0 or amount > LIMIT:
            raise ValueError("amount out of range: %r" % amount)
        self.totals[customer] += amount * (1 + VAT)

    def lines(self):
        for customer in sorted(self.totals):
            yield f"{customer:>10} {self.totals[customer]:12.2f} {self.currency}"


def read(path, report):
    with open(path, encoding="cp1252") as source:
        for number, line in enumerate(source, 1):
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            try:
                customer, amount = line.split(';')[:2]
                report.add(customer, float(amount))
            except (ValueError, IndexError):
                report.errors += 1
                print('skipped line %d: it\'s not "customer;amount"' % number, file=sys.stderr)
    return report


def main(argv):
    report = Report(r"nightly\report", currency='EUR')
    for path in argv[1:]:
        read(path, report)
    for text in report.lines():
        print(text)
    pattern = rb'\d+'
    note = '''single-quoted triple
string over two lines'''
    total = sum(report.totals.values()) ** 2 // 3
    flag = total >= 1.5E3 and report.errors == 0
    return 0 if flag else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
