/*
 * Holds only the component macro for TemplateArray; its code is in the header.
 */
#include "core/pool/TemplateArray.h"

TARTLET_COMPONENT(TemplateArray)
