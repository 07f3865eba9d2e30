package enginetest;

// Loads the test library, calls its native, and records what the native
// calls back through the engine's Java bridge.
public class JniProbe {
    static String lastRecord = "";
    static int records = 0;

    public static native int nativeRun(String text);

    public static synchronized void record(String text, int value) {
        lastRecord = text + ":" + value;
        records++;
    }

    public static int run(String libraryPath, String text) {
        System.load(libraryPath);
        return nativeRun(text);
    }
}
