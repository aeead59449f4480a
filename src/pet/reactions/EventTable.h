#pragma once
// Named scene events of the room, by key, for timed sequences to call at their moments: the
// room's sequence raises them through its event track (SequenceEvents), and the scene may bind
// Invoke as well.

#include "engine/core/Component.h"
#include "pet/reactions/SceneEvent.h"

#include <string>
#include <vector>

namespace tartlet {

class EventTable : public Component {
public:
    struct Entry {
        std::string m_Key;
        SceneEvent m_Event;
        static void Describe(Schema<Entry>& schema);
    };

    static void Describe(Schema<EventTable>& schema);

    /// The event of the first entry of that key; added when missing and asked to, else none. An add
    /// moves the entries: hold an event only until the next add.
    SceneEvent* GetEvent(const std::string& key, bool addIfNotFound);
    /// The position of the entry that holds that very event, or -1.
    int IndexOf(const SceneEvent* event) const;
    /// Raises the event of the key, when there is one (bound in the scene).
    void Invoke(std::string key);

    std::vector<Entry> m_Entries;
};

}  // namespace tartlet
