/*
 * Keeps one borrowed pointer to the installed provider.
 */
#include "engine/ui/FontProvider.h"

#include "engine/ui/DefaultFontProvider.h"

namespace engine {

namespace {

FontProvider* g_installed = nullptr;

} // namespace

FontProvider& FontProvider::current()
{
    static DefaultFontProvider defaultProvider;
    return g_installed ? *g_installed : defaultProvider;
}

// Keep the result to restore the earlier provider later; null means the default was in use.
FontProvider* FontProvider::setCurrent(FontProvider* provider)
{
    FontProvider* previous = g_installed;
    g_installed = provider;
    return previous;
}

} // namespace engine
