package com.mq.zirq;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

// What the desktop host is told on its command line: how long to run, the surface size, the
// touches to inject, the answers it gives the library (phone values, which may be absent; a
// channel login, how payments end, typed texts and how downloads end) and the resource folder it
// names. Read once at start.
public final class HostSettings {
    // One tap: pressed in frame `frame`, lifted in the next.
    public static final class Tap {
        public final int frame;
        public final float x;
        public final float y;

        Tap(int frame, float x, float y) {
            this.frame = frame;
            this.x = x;
            this.y = y;
        }
    }

    // One drag: pressed at (fromX, fromY) in frame `frame`, moved in the next STEPS frames in equal
    // steps to (toX, toY) and lifted there in the frame after.
    public static final class Drag {
        public static final int STEPS = 4;
        public final int frame;
        public final float fromX;
        public final float fromY;
        public final float toX;
        public final float toY;

        Drag(int frame, float fromX, float fromY, float toX, float toY) {
            this.frame = frame;
            this.fromX = fromX;
            this.fromY = fromY;
            this.toX = toX;
            this.toY = toY;
        }
    }

    // A screenshot: the frame drawn in frame `frame` (the last frame when negative) written as a PNG.
    public static final class Screenshot {
        public final String file;
        public final int frame;

        Screenshot(String file, int frame) {
            this.file = file;
            this.frame = frame;
        }
    }

    // A text typed into a text-input request: from frame `frame` on, into the one waiting or the next.
    public static final class TypedText {
        public final String text;
        public final int frame;

        TypedText(String text, int frame) {
            this.text = text;
            this.frame = frame;
        }
    }

    // The channel login the host reports: when the library asks for the login view, or at a
    // given frame when `frame` is not negative.
    public static final class Login {
        // Who the host logs in as when no --login was given: a player of the stand-in server,
        // whose scenarios accept any channel login.
        public static final Login STAND_IN = new Login("standin", "standin-open-id", "standin-session", -1);

        public final String account;
        public final String openId;
        public final String sessionId;
        public final int frame;

        Login(String account, String openId, String sessionId, int frame) {
            this.account = account;
            this.openId = openId;
            this.sessionId = sessionId;
            this.frame = frame;
        }
    }

    public int frames = 90;
    public double seconds = -1;
    // Whether --frames or --seconds was given: a window otherwise runs until it is closed.
    public boolean lengthGiven;
    // No window; frames are drawn only when a screenshot asks for them.
    public boolean headless;
    // Headless frames are made as fast as they can be, each one animation interval of game time
    // on the engine's stepped clock, each waiting for the server's replies in flight; a window
    // keeps real time.
    public boolean stepped;
    // Headless frames at the wall clock's pace each wait for the server's replies in flight, as
    // stepped ones do: a reply always comes in the frame after its request.
    public boolean awaitReplies;
    // Each frame's number is printed as it starts.
    public boolean printFrames;
    // With each screenshot, the CPU time spent in the library's frames so far is printed.
    public boolean printFrameCpu;
    // No sound line is opened; the game runs silent.
    public boolean muted;
    public final List<Screenshot> screenshots = new ArrayList<>();
    public int width = 480;
    public int height = 720;
    // Seconds between frames; not positive: the interval the game sets.
    public double animationInterval = -1;
    public final List<Tap> taps = new ArrayList<>();
    public final List<Drag> drags = new ArrayList<>();
    public Login login;
    // How the host settles a payment: in the window's box, or at once as made or as failed.
    public enum Payment { ASKED, SUCCEEDS, FAILS }
    public Payment payment = Payment.ASKED;
    // In frame order.
    public final List<TypedText> typed = new ArrayList<>();
    // Downloads end with the failure event (no saved file) instead of success.
    public boolean downloadFails;
    public String resourcePath;
    public String endpoint;
    // The developer tool the launch opens in place of the channel logo; null for none.
    public String developerTool;
    public byte[] imei;
    public byte[] model;
    public byte[] mac;
    public byte[] ip;
    public byte[] number;

    private static final List<String> DEVELOPER_TOOLS = List.of("demo", "effects", "servers", "agent", "textures");

    public static final String USAGE = String.join("\n",
        "usage: DesktopHost [options]",
        "  --frames N              frames to step (default 90; with a window: until it is closed)",
        "  --seconds S             run for S seconds of frames instead",
        "  --headless              no window; frames are drawn only for screenshots",
        "  --stepped               headless: make frames as fast as they can be, each one frame",
        "                          interval of game time, a reply of the server always in the",
        "                          frame after its request (a window keeps real time)",
        "  --await-replies         headless at the wall clock's pace: a reply of the server always",
        "                          in the frame after its request, as with --stepped",
        "  --print-frames          print each frame's number as it starts",
        "  --print-frame-cpu       with each screenshot, print the CPU time the rendering thread",
        "                          has spent in the library's frames so far",
        "  --screenshot FILE[@N]   write frame N (default: the last) as a PNG; repeatable, and",
        "                          works headless",
        "  --mute                  play no sound (the game runs as with no sound device)",
        "  --size WxH              surface size in pixels (default 480x720)",
        "  --fps F                 frames a second (default: the game's animation interval)",
        "  --tap FRAME:X,Y         press at pixel (X, Y) in frame FRAME, lift in the next",
        "  --drag FRAME:X,Y:X2,Y2  press at (X, Y) in frame FRAME, move to (X2, Y2) in the next four",
        "                          frames, lift there in the frame after",
        "  --login A,O,S[@FRAME]   channel account, open id and session id to report when the",
        "                          login view is asked for, or at FRAME (default: the host's",
        "                          stand-in player, reported when the login view is asked for)",
        "  --pay-succeeds          report every payment the library asks for as successful",
        "  --pay-fails             fail every payment the library asks for (nothing is reported);",
        "                          without either, a window asks in a payment box (pay, cancel)",
        "  --type TEXT@FRAME       from frame FRAME on, answer the text-input request waiting or",
        "                          the next one with TEXT; repeatable (in a window, a request no",
        "                          TEXT answers opens an input dialog)",
        "  --download-fails        report every download the library asks for as failed (default:",
        "                          as done)",
        "  --res-path DIR          name DIR as the resource folder before the first frame",
        "  --endpoint URL          the game server's service endpoint (http:// or https://)",
        "  --developer-tool T      open a developer tool at launch instead of the channel logo:",
        "                          demo, effects, servers, agent or textures (a library built with",
        "                          the developer tools only)",
        "  --imei V, --model V, --mac V, --ip V, --number V",
        "                          the phone values (absent ones are null)");

    // Null, with the reason on standard error, when the arguments do not parse.
    public static HostSettings parse(String[] arguments) {
        HostSettings settings = new HostSettings();
        try {
            for (int i = 0; i < arguments.length; i++) {
                String option = arguments[i];
                if (option.equals("--pay-succeeds")) {
                    settings.payment = Payment.SUCCEEDS;
                    continue;
                }
                if (option.equals("--pay-fails")) {
                    settings.payment = Payment.FAILS;
                    continue;
                }
                if (option.equals("--headless")) {
                    settings.headless = true;
                    continue;
                }
                if (option.equals("--stepped")) {
                    settings.stepped = true;
                    continue;
                }
                if (option.equals("--await-replies")) {
                    settings.awaitReplies = true;
                    continue;
                }
                if (option.equals("--print-frames")) {
                    settings.printFrames = true;
                    continue;
                }
                if (option.equals("--print-frame-cpu")) {
                    settings.printFrameCpu = true;
                    continue;
                }
                if (option.equals("--mute")) {
                    settings.muted = true;
                    continue;
                }
                if (option.equals("--download-fails")) {
                    settings.downloadFails = true;
                    continue;
                }
                if (i + 1 >= arguments.length) throw new IllegalArgumentException(option + " needs a value");
                String value = arguments[++i];
                switch (option) {
                    case "--frames":
                        settings.frames = positive(Integer.parseInt(value), option);
                        settings.lengthGiven = true;
                        break;
                    case "--seconds":
                        settings.seconds = positive(Double.parseDouble(value), option);
                        settings.lengthGiven = true;
                        break;
                    case "--screenshot": settings.screenshots.add(parseScreenshot(value)); break;
                    case "--size": settings.parseSize(value); break;
                    case "--fps": settings.animationInterval = 1.0 / positive(Double.parseDouble(value), option); break;
                    case "--tap": settings.taps.add(parseTap(value)); break;
                    case "--drag": settings.drags.add(parseDrag(value)); break;
                    case "--login": settings.login = parseLogin(value); break;
                    case "--type": settings.addTyped(value); break;
                    case "--res-path": settings.resourcePath = value; break;
                    case "--endpoint": settings.endpoint = value; break;
                    case "--developer-tool": settings.developerTool = developerTool(value); break;
                    case "--imei": settings.imei = utf8(value); break;
                    case "--model": settings.model = utf8(value); break;
                    case "--mac": settings.mac = utf8(value); break;
                    case "--ip": settings.ip = utf8(value); break;
                    case "--number": settings.number = utf8(value); break;
                    default: throw new IllegalArgumentException("unknown option " + option);
                }
            }
        } catch (IllegalArgumentException bad) {
            System.err.println("host: " + bad.getMessage());
            System.err.println(USAGE);
            return null;
        }
        return settings;
    }

    static byte[] utf8(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    private void parseSize(String value) {
        String[] parts = value.split("x");
        if (parts.length != 2) throw new IllegalArgumentException("--size wants WxH");
        width = positive(Integer.parseInt(parts[0]), "--size");
        height = positive(Integer.parseInt(parts[1]), "--size");
    }

    private static Tap parseTap(String value) {
        String[] frameAndPoint = value.split(":");
        String[] point = frameAndPoint.length == 2 ? frameAndPoint[1].split(",") : new String[0];
        if (point.length != 2) throw new IllegalArgumentException("--tap wants FRAME:X,Y");
        return new Tap(Integer.parseInt(frameAndPoint[0]), Float.parseFloat(point[0]), Float.parseFloat(point[1]));
    }

    private static Drag parseDrag(String value) {
        String[] parts = value.split(":");
        String[] from = parts.length == 3 ? parts[1].split(",") : new String[0];
        String[] to = parts.length == 3 ? parts[2].split(",") : new String[0];
        if (from.length != 2 || to.length != 2) throw new IllegalArgumentException("--drag wants FRAME:X,Y:X2,Y2");
        return new Drag(Integer.parseInt(parts[0]), Float.parseFloat(from[0]), Float.parseFloat(from[1]),
                        Float.parseFloat(to[0]), Float.parseFloat(to[1]));
    }

    private static Screenshot parseScreenshot(String value) {
        int at = value.lastIndexOf('@');
        String file = at < 0 ? value : value.substring(0, at);
        if (file.isEmpty()) throw new IllegalArgumentException("--screenshot wants FILE[@FRAME]");
        return new Screenshot(file, at < 0 ? -1 : positive(Integer.parseInt(value.substring(at + 1)), "--screenshot"));
    }

    // The last '@' ends the text, which may hold others (an e-mail address).
    private void addTyped(String value) {
        int at = value.lastIndexOf('@');
        if (at < 0) throw new IllegalArgumentException("--type wants TEXT@FRAME");
        TypedText text = new TypedText(value.substring(0, at), positive(Integer.parseInt(value.substring(at + 1)), "--type"));
        int place = typed.size();
        while (place > 0 && typed.get(place - 1).frame > text.frame) place--;
        typed.add(place, text);
    }

    private static Login parseLogin(String value) {
        int at = value.lastIndexOf('@');
        int frame = at < 0 ? -1 : Integer.parseInt(value.substring(at + 1));
        String[] parts = (at < 0 ? value : value.substring(0, at)).split(",", -1);
        if (parts.length != 3) throw new IllegalArgumentException("--login wants ACCOUNT,OPENID,SESSIONID[@FRAME]");
        return new Login(parts[0], parts[1], parts[2], frame);
    }

    private static String developerTool(String value) {
        if (!DEVELOPER_TOOLS.contains(value)) {
            throw new IllegalArgumentException("--developer-tool wants one of " + String.join(", ", DEVELOPER_TOOLS));
        }
        return value;
    }

    private static int positive(int value, String option) {
        if (value <= 0) throw new IllegalArgumentException(option + " wants a positive number");
        return value;
    }

    private static double positive(double value, String option) {
        if (!(value > 0)) throw new IllegalArgumentException(option + " wants a positive number");
        return value;
    }
}
