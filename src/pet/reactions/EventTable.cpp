/*
 * Keeps a list of keyed scene events and searches it from the front, so with duplicate keys the
 * first entry is the one found.
 */
#include "pet/reactions/EventTable.h"

#include "engine/data/Readers.h"

namespace tartlet {

void EventTable::Entry::Describe(Schema<Entry>& schema) {
    schema.Field("m_Key", &Entry::m_Key).Required();
    schema.Field("m_Event", &Entry::m_Event);
}

void EventTable::Describe(Schema<EventTable>& schema) {
    schema.Field("m_Entries", &EventTable::m_Entries);
    schema.Operation("Invoke", &EventTable::Invoke);
}

SceneEvent* EventTable::GetEvent(const std::string& key, bool addIfNotFound) {
    for (Entry& entry : m_Entries) {
        if (entry.m_Key == key) return &entry.m_Event;
    }
    if (!addIfNotFound) return nullptr;
    m_Entries.push_back({key, {}});
    return &m_Entries.back().m_Event;
}

// Compares addresses, not keys, so a second entry with a repeated key still reports its own
// position; null gives -1.
int EventTable::IndexOf(const SceneEvent* event) const {
    int index = 0;
    for (const Entry& entry : m_Entries) {
        if (&entry.m_Event == event) return index;
        ++index;
    }
    return -1;
}

// Looks up without adding, so an unknown key does nothing and leaves the table unchanged.
void EventTable::Invoke(std::string key) {
    if (SceneEvent* event = GetEvent(key, false)) event->Invoke();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::EventTable, "EventTable")
