include("${CMAKE_CURRENT_LIST_DIR}/threadlenTargets.cmake")
