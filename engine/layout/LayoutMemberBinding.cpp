#include "engine/layout/LayoutMemberBinding.h"

#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

std::string readableName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace

void reportWrongMemberKind(const char* source, const char* memberName, const Node* node, const std::type_info& wanted)
{
    const std::string actual = node ? readableName(typeid(*node)) : std::string("nothing");
    logTagged(LogPriority::Error, kGameLogTag, "assertion failed (%s): member \"%s\" is a %s, not a %s", source,
              memberName, actual.c_str(), readableName(wanted).c_str());
}

} // namespace engine
