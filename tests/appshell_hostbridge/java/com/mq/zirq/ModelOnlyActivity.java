package com.mq.zirq;

// An activity of an older host: it answers the phone model and has none of the other methods.
public class ModelOnlyActivity {
    public byte[] getPhoneModel() {
        ZIRQ.calls.add("getPhoneModel");
        return new byte[] {'M', '1'};
    }
}
