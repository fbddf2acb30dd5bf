// The results as json: one array of objects, one object a line, with the
// names of csv.
#ifndef COMMANDLINE_JSON_H
#define COMMANDLINE_JSON_H

#include <span>

#include "request.h"
#include "result.h"

void write_json(std::span<const result> results, const request& q);

#endif
