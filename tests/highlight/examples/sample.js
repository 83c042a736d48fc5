/*
 * Shopping cart for the order page: keeps the items, totals them and
 * talks to the server.
 */
'use strict';

const TAX = 0.19, MAX_ITEMS = 0x40, BIG = 9007199254740993n;
let $cart = [];            // the items in the cart
var lastId = 1_000;

class Cart {
  constructor(owner) {
    this.owner = owner;
    this.items = new Map();
  }

  add(name, price, count = 1) {
    if (typeof price !== 'number' || price <= 0) {
      throw new TypeError("price must be a positive number, not \"" + price + "\"");
    }
    const entry = this.items.get(name) ?? { price, count: 0 };
    entry.count += count;
    this.items.set(name, entry);
    return this;
  }

  get total() {
    let sum = 0;
    for (const [, e] of this.items) sum += e.price * e.count;
    return Math.round(sum * (1 + TAX) * 100) / 100;
  }

  describe() {
    return `Cart of ${this.owner}:
  ${this.items.size} kinds of items,
  total ${this.total.toFixed(2)} EUR`;
  }
}

function parseQuantity(text) {
  const match = /^\s*(\d+)\s*(?:x|\/)?$/i.exec(text);
  return match ? parseInt(match[1], 10) : NaN;
}

async function save(cart) {
  const response = await fetch('/api/cart', {
    method: 'POST',
    body: JSON.stringify([...cart.items.entries()]),
  });
  if (!response.ok && response.status >= 500) {
    console.error('server failed', response.status);
  }
  return response.ok;
}

document.addEventListener('DOMContentLoaded', () => {
  const cart = new Cart(document.body.dataset.user || 'guest');
  const ratio = cart.items.size / MAX_ITEMS / 2;   // divisions, not patterns
  cart.add('Espresso', 2.1).add('Kuchen', 3.9, 2);
  document.getElementById('total').textContent = cart.total;
  window.setTimeout(() => save(cart), 5e3);
  lastId <<= 1; lastId >>>= 0;
  const flags = ~lastId & 0b1111 | 0o7;
  console.log(cart.describe(), ratio, flags, #12);
});

/* An editor may meet half-written code as well:
   a string that never ends and a stray character. */
const broken = "unterminated
const odd = @value \ 1;
