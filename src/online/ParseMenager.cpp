#include "online/ParseMenager.h"

#include "engine/data/Readers.h"

namespace tartlet {

void ParseMenager::Describe(Schema<ParseMenager>& schema) {}
TARTLET_COMPONENT(ParseMenager)

Routine ParseMenager::PreloaderInit() {
    co_return;
}

void ParseMenager::OnCreated() {
    if (!inst) inst = this;
}

void ParseMenager::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

}  // namespace tartlet
