/*
 * Registers the operations of Ear under the names scene data calls them by, and writes number
 * arguments to the journal as text.
 */
#include "Journal.h"

#include "engine/core/Values.h"
#include "engine/data/Readers.h"

namespace tartlet::testing {

void Ear::Describe(Schema<Ear>& schema) {
    schema.Operation("Clicked", &Ear::Clicked);
    schema.Operation("Heard", &Ear::Heard);
    schema.Operation("Number", &Ear::Number);
    schema.Operation("Words", &Ear::Words);
}
TARTLET_COMPONENT(Ear)

void Ear::Number(float value) {
    Note(FloatText(value));
}

}  // namespace tartlet::testing
