/*
 * Formats a cell address as text for the log.
 */
#include "match3/model/Index.h"

#include <fmt/format.h>

namespace Match3 {

std::string Index::ToString() const {
    return fmt::format("Index( i = {0}; j = {1} )", i, j);
}

}  // namespace Match3
