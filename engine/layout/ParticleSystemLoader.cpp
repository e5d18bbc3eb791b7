#include "engine/layout/ParticleSystemLoader.h"

#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ParticleSystem.h"

namespace engine {

ParticleSystemLoader::ParticleSystemLoader()
{
    addCreationProperty("file");
    addValueProperty<ParticleSystem>("duration", &LayoutValue::toFloat, &ParticleSystem::setDuration);
    addProperty<ParticleSystem>("totalParticles", [](ParticleSystem& system, const LayoutValue& value, LayoutReader&) {
        int count = 0;
        if (!value.toInt(count) || count < 0) return false;
        system.setTotalParticles(count);
        return true;
    });
    addValueProperty<ParticleSystem>("autoRemoveOnFinish", &LayoutValue::toBool,
                                     &ParticleSystem::setAutoRemoveOnFinish);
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
