// A program of someone else's: the standard library's own thread beside
// the engineering's, every standard name in scope, and what is wrong with
// a designation told by the error's kind alone.
#include <threadlen/designation.h>
#include <threadlen/engagement.h>

#include <cstdio>
#include <thread>

using namespace std;

namespace {

const char* wrong_part(const char* designation) {
    threadlen::thread t;
    switch (threadlen::read_thread(designation, t).kind) {
    case threadlen::error_kind::none: return "nothing";
    case threadlen::error_kind::pitch: return "the pitch";
    case threadlen::error_kind::diameter: return "the diameter";
    default: return "something else";
    }
}

}  // namespace

int main() {
    threadlen::thread t;
    threadlen::engagement e;
    if (threadlen::read_thread("M10", t) || threadlen::engage(t, 1, e)) return 1;
    // std::thread, named as a user of namespace std names it.
    if (thread::id() != thread::id()) return 1;
    printf("%s: %.4f mm\nM10x20: %s\nM2000x6: %s\nM10x1.25: %s\n", t.name.c_str(), e.length,
           wrong_part("M10x20"), wrong_part("M2000x6"), wrong_part("M10x1.25"));
    return 0;
}
