#pragma once

namespace engine {

enum class TargetPlatform { Android, IPhone, IPad };

enum class LanguageType { English, Chinese, Japanese, Korean, French, German, Spanish, Italian, Russian };

// The base of the game's application object: the host's first renderer initialisation creates
// the one derived object and calls run(), which calls the launch hook once; the host's pause and
// resume reach the background and foreground hooks. The base registers itself as the shared
// application in its constructor, so this works when the game derives privately. Main thread.
class Application {
public:
    // The application object, or null when none exists.
    static Application* sharedApplication();

    virtual ~Application();

    // Host entry points. run() launches the first time only; later calls change nothing.
    // Returns 0 when the launch hook reported success.
    int run();
    void enterBackground();
    void enterForeground();
    bool isLaunched() const { return m_launched; }

    // Facilities the game inherits unchanged.
    virtual void setAnimationInterval(double seconds);
    virtual LanguageType getCurrentLanguage() const;
    virtual TargetPlatform getTargetPlatform() const;
    // The host tells the device's language.
    void setCurrentLanguage(LanguageType language) { m_language = language; }

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

protected:
    Application();

    // Hooks the game fills in.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

private:
    static Application* s_shared;

    bool m_launched = false;
    int m_launchResult = 0;
    LanguageType m_language = LanguageType::English;
};

} // namespace engine
