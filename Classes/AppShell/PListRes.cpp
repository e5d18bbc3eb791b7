#include "AppShell/PListRes.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/io/PropertyList.h"

PListRes::PListRes(const char* fileName)
    : m_fileName(fileName)
{
}

PListRes::~PListRes()
{
    release();
}

bool PListRes::load()
{
    if (m_dictionary) return false;
    // A missing or unreadable file is logged by the reader and leaves the table unloaded; a damaged
    // one keeps the texts before the damage, each entry standing on its own.
    engine::assignRetained(m_dictionary, engine::PropertyList::readDictionary(
                                             m_fileName, engine::PropertyList::Damage::KeepEntriesBefore));
    return m_dictionary != nullptr;
}

const char* PListRes::getValue(const std::string& key) const
{
    if (!m_dictionary) return nullptr;
    const auto* text = dynamic_cast<const engine::String*>(m_dictionary->objectForKey(key));
    return text ? text->c_str() : nullptr;
}

void PListRes::release()
{
    if (!m_dictionary) return;
    m_dictionary->release();
    m_dictionary = nullptr;
}
