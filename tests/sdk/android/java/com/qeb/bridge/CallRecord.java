package com.qeb.bridge;

import java.util.ArrayList;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.Map;

/**
 * The calls a stand-in received, one line each: "Name(arg,arg)". Callback
 * objects show as cb1, cb2, ... in the order first seen since the last take.
 */
public final class CallRecord {
    private final List<String> lines = new ArrayList<>();
    private final Map<Object, Integer> objects = new IdentityHashMap<>();

    public synchronized void add(String name, Object... args) {
        StringBuilder line = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(',');
            Object a = args[i];
            if (a == null) line.append("null");
            else if (a instanceof String || a instanceof Number || a instanceof Boolean) line.append(a);
            else line.append("cb").append(objects.computeIfAbsent(a, k -> objects.size() + 1));
        }
        lines.add(line.append(')').toString());
    }

    /** Every line since the last take, joined by newlines. */
    public synchronized String take() {
        String all = String.join("\n", lines);
        lines.clear();
        objects.clear();
        return all;
    }

    /** Runs `call` on a new Java thread of that name and waits for it. */
    public static void onJavaThread(String name, Runnable call) {
        Thread t = new Thread(call, name);
        t.start();
        try {
            t.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
