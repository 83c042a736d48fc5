/*
 * Inventory of a small warehouse: items, their stock and a report.
 */
package org.example.store;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * Keeps the stock of every item and tells when one runs low.
 * @author The store team
 */
public final class Inventory<T extends Comparable<T>> implements Iterable<T> {
    private static final long MAX_STOCK = 0x7FFF_FFFFL;
    private static final double TAX_RATE = 1.9e-1;
    private final Map<String, Integer> stock = new java.util.HashMap<>();
    private transient volatile int $changes = 0;
    protected char separator = '\t';

    /** Adds count units of the named item. */
    public synchronized void add(String name, int count) throws IllegalArgumentException {
        if (count <= 0 || name == null) {
            throw new IllegalArgumentException("count must be positive: \"" + count + "\"");
        }
        stock.merge(name, count, Integer::sum);
        $changes++;
        assert stock.get(name) > 0 : "stock went negative";
    }

    public boolean isLow(String name) {
        Integer left = stock.getOrDefault(name, 0);
        return left < 10 && !name.isEmpty(); // ten is the reorder point
    }

    public String report() {
        String header = """
            Item      Stock
            --------- -----
            """;
        StringBuilder out = new StringBuilder(header);
        for (Map.Entry<String, Integer> e : stock.entrySet()) {
            out.append(e.getKey()).append(separator).append(e.getValue()).append('\n');
        }
        return out.toString();
    }

    static int checksum(byte[] data) {
        int sum = 0b1010_1010;
        for (byte b : data) {
            sum = (sum << 3) ^ (b & 0xFF) >>> 1;
            sum %= 65_521;
        }
        return sum;
    }

    @Override
    public java.util.Iterator<T> iterator() {
        List<T> items = new ArrayList<>();
        return items.iterator(); /* an empty
                                    view for now */
    }

    enum Unit { PIECE, BOX, PALLET }

    strictfp float price(float net) {
        return net * (float) (1 + TAX_RATE) + .5f - 3.0F;
    }

    void legacy() {
        Runnable r = () -> System.out.println("done");
        r.run();
        // A stray # or \ is not Java.
        int broken = 1 # 2;
    }
}
