package com.mq.zirq;

// An activity of an older host whose web view loads addresses but cannot be placed or removed.
public class UrlOnlyActivity {
    public void updateURL(String url) {
        ZIRQ.calls.add("updateURL|" + url);
    }
}
