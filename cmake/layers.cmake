# The layers of our libraries, lowest first. A library links only libraries of layers below its
# own, so that data flows one way: base -> model and notation -> generator and solver -> run ->
# documents -> fronts. Two libraries of one layer never link each other: the solver stays apart
# from the generator whose answers it checks, the typesetter from the RTF export, the page from
# the window. Checked when the build is configured; tests/build checks the include folders.
set(QUADCARDS_LAYERS
    "quadtext"
    "quadio quadfront quadmodel"
    "quadnotation"
    "quadgen quadsolve quadmathml"
    "quadrun"
    "quadexport quadtypeset quadsettings"
    "quadweb quadcli quadapp")

set(_layer 0)
foreach(_libraries IN LISTS QUADCARDS_LAYERS)
  separate_arguments(_libraries)
  foreach(_library IN LISTS _libraries)
    set(_layer_of_${_library} ${_layer})
  endforeach()
  math(EXPR _layer "${_layer} + 1")
endforeach()

get_property(_ours GLOBAL PROPERTY QUADCARDS_LIBRARIES)
foreach(_library IN LISTS _ours)
  if(NOT DEFINED _layer_of_${_library})
    message(FATAL_ERROR "${_library} has no layer in cmake/layers.cmake")
  endif()
  get_target_property(_links ${_library} LINK_LIBRARIES)
  get_target_property(_interface_links ${_library} INTERFACE_LINK_LIBRARIES)
  foreach(_link IN LISTS _links _interface_links)
    if(DEFINED _layer_of_${_link} AND NOT _layer_of_${_link} LESS _layer_of_${_library})
      message(FATAL_ERROR "${_library} links ${_link}, which is not in a layer below its own")
    endif()
  endforeach()
endforeach()
