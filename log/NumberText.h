#pragma once
#include <QString>
#include <cstdint>

namespace logbook {

// A record number or count as the logbook writes it: one blank before a number that is not
// negative, a minus sign before one that is (5 gives " 5", -5 gives "-5").
QString NumberText(std::int32_t number);

}  // namespace logbook
