# Finds Recast/Detour (Debian's librecast-dev ships no CMake package) and wraps it in imported
# targets: RecastNavigation::Recast, ::Detour, ::DetourCrowd, ::DetourTileCache.

find_path(RecastNavigation_INCLUDE_DIR NAMES DetourNavMesh.h PATH_SUFFIXES recastnavigation)
find_library(RecastNavigation_Recast_LIBRARY NAMES Recast)
find_library(RecastNavigation_Detour_LIBRARY NAMES Detour)
find_library(RecastNavigation_DetourCrowd_LIBRARY NAMES DetourCrowd)
find_library(RecastNavigation_DetourTileCache_LIBRARY NAMES DetourTileCache)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(RecastNavigation
  REQUIRED_VARS RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY
                RecastNavigation_Detour_LIBRARY RecastNavigation_DetourCrowd_LIBRARY
                RecastNavigation_DetourTileCache_LIBRARY)

if(RecastNavigation_FOUND)
  foreach(part Recast Detour DetourCrowd DetourTileCache)
    if(NOT TARGET RecastNavigation::${part})
      add_library(RecastNavigation::${part} UNKNOWN IMPORTED)
      set_target_properties(RecastNavigation::${part} PROPERTIES
        IMPORTED_LOCATION "${RecastNavigation_${part}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${RecastNavigation_INCLUDE_DIR}")
    endif()
  endforeach()
  set_property(TARGET RecastNavigation::DetourCrowd APPEND PROPERTY
    INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)
  set_property(TARGET RecastNavigation::DetourTileCache APPEND PROPERTY
    INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)
endif()
mark_as_advanced(RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY
  RecastNavigation_Detour_LIBRARY RecastNavigation_DetourCrowd_LIBRARY
  RecastNavigation_DetourTileCache_LIBRARY)
