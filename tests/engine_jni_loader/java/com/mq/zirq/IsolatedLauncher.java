package com.mq.zirq;

import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

// Plays a phone's application class loader: the host's classes come from a jar that only this
// loader sees, and the library is loaded from one of them, so the library's load hook runs with
// that loader while every thread the library attaches later sees only the system classes.
public class IsolatedLauncher {
    private static URLClassLoader loader;

    public static void loadLibraryThrough(String jarPath) throws Exception {
        loader = new URLClassLoader(new URL[] {new File(jarPath).toURI().toURL()}, ClassLoader.getPlatformClassLoader());
        Class<?> probe = Class.forName("com.mq.zirq.BridgeProbe", true, loader);
        Method loadLibrary = probe.getMethod("loadLibrary");
        loadLibrary.invoke(null);
    }

    // How many messages the isolated host's message box has shown.
    public static int messagesShown() throws Exception {
        Class<?> box = Class.forName("com.mq.zirq.engine.EngineMessageBox", true, loader);
        return box.getField("shown").getInt(null);
    }
}
