# The warnings that every target of the project compiles with, in one
# interface target: a target links project::warnings PRIVATE. Included by
# the top-level file and by valueio's, which builds on its own too.
include_guard(GLOBAL)
add_library(project_warnings INTERFACE)
add_library(project::warnings ALIAS project_warnings)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Wpedantic -Wconversion)
