// What went wrong where the library cannot do what it is asked: a kind to
// branch on, and the sentence that tells a person, as the program shows it.
// The library throws nothing: every function that can fail returns one.
#ifndef THREADLEN_ERROR_H
#define THREADLEN_ERROR_H

#include <string>

namespace threadlen {

enum class error_kind {
    none,
    not_a_designation,  // no thread designation at all: "foo", "M", "UNF 1/4"
    diameter,           // a diameter that no thread has: not positive, above 1,000 mm or 40 in
    pitch,              // a pitch or threads per inch missing, not positive, too fine or too coarse
    series,             // a size or pitch that its series (named, or UNC by default) does not have
    tolerance_class,    // a class that is none, of the other system, or not built in (1B, 3B)
    not_for_size,       // a property class, grade or material whose strength holds for other sizes
    not_finite,         // a result that is not a finite number
};

// An error where kind is not none; false (no error) as it is made.
struct [[nodiscard]] error {
    error_kind kind = error_kind::none;
    std::string message;  // "the pitch is too coarse for the diameter"; empty where kind is none

    explicit operator bool() const { return kind != error_kind::none; }
};

}  // namespace threadlen

#endif
