include("${CMAKE_CURRENT_LIST_DIR}/valueioTargets.cmake")
