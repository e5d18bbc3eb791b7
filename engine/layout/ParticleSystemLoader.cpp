#include "engine/layout/ParticleSystemLoader.h"

#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ParticleSystem.h"

namespace engine {

ParticleSystemLoader::ParticleSystemLoader()
{
    addCreationProperty("file");
    addProperty<ParticleSystem>("duration", [](ParticleSystem& system, const LayoutValue& value, LayoutReader&) {
        float seconds = 0.0f;
        if (!value.toFloat(seconds)) return false;
        system.setDuration(seconds);
        return true;
    });
    addProperty<ParticleSystem>("totalParticles", [](ParticleSystem& system, const LayoutValue& value, LayoutReader&) {
        int count = 0;
        if (!value.toInt(count) || count < 0) return false;
        system.setTotalParticles(count);
        return true;
    });
    addProperty<ParticleSystem>("autoRemoveOnFinish", [](ParticleSystem& system, const LayoutValue& value, LayoutReader&) {
        bool remove = false;
        if (!value.toBool(remove)) return false;
        system.setAutoRemoveOnFinish(remove);
        return true;
    });
}

ParticleSystemLoader* ParticleSystemLoader::loader()
{
    return createAutoreleased<ParticleSystemLoader>();
}

Node* ParticleSystemLoader::createNode(const LayoutAttributes& attributes, LayoutReader& reader)
{
    const char* file = attributes.find("file");
    if (!file) return ParticleSystem::create();
    ParticleSystem* system = ParticleSystem::create(file);
    if (system) return system;
    reader.reportError("particle file \"%s\" is missing", file);
    return ParticleSystem::create();
}

} // namespace engine
