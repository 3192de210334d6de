# Fails when a source file includes a header of a layer above it or beside it
# that it does not build on. Run as a test:
#   cmake -DKV_SRC=<src> -DKV_LAYERS=<layers.txt> -DKV_NO_QT=a,b -DKV_NO_USER=c,d -DKV_NO_FORM=e,f -P CheckLayers.cmake
# KV_NO_USER names the layers that may not talk to the user (userIO(), tellAll, reportRunError).
# KV_NO_FORM names the layers above the window's form that may not include it themselves: they work
# on the record and the engine, the form is the window's adapter (calc).
# layers.txt holds one "layer=dep1,dep2" line per folder of src/, as CMakeLists.txt
# declares them; a layer may include its own headers and those of every layer it
# builds on, directly or through others.
cmake_minimum_required(VERSION 3.22)
file(STRINGS "${KV_LAYERS}" lines)
set(layers "")
foreach(line ${lines})
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${line}")
  set(name "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" deps "${CMAKE_MATCH_2}")
  list(APPEND layers ${name})
  set(direct_${name} ${deps})
endforeach()

# Everything a layer builds on (the rules are listed lowest first).
foreach(name ${layers})
  set(below_${name} "")
  foreach(dep ${direct_${name}})
    if(NOT dep IN_LIST layers)
      message(FATAL_ERROR "layer ${name} builds on ${dep}, which is not a layer")
    endif()
    list(APPEND below_${name} ${dep} ${below_${dep}})
  endforeach()
  list(REMOVE_DUPLICATES below_${name})
endforeach()
string(REPLACE "," ";" no_qt "${KV_NO_QT}")
string(REPLACE "," ";" no_user "${KV_NO_USER}")
string(REPLACE "," ";" no_form "${KV_NO_FORM}")

set(faults "")
file(GLOB_RECURSE files RELATIVE "${KV_SRC}" "${KV_SRC}/*.h" "${KV_SRC}/*.cpp")
foreach(f ${files})
  string(REGEX MATCH "^[^/]+" layer "${f}")
  if(NOT layer IN_LIST layers)
    list(APPEND faults "${f}: folder ${layer} is no layer (declare it in CMakeLists.txt)")
    continue()
  endif()
  # The numeric layers tell nothing themselves: what they find goes back to the caller.
  if(layer IN_LIST no_user)
    file(STRINGS "${KV_SRC}/${f}" calls REGEX "userIO\\(\\)|tellAll\\(|reportRunError\\(")
    foreach(call ${calls})
      string(STRIP "${call}" call)
      list(APPEND faults "${f}: ${layer} talks to the user (${call})")
    endforeach()
  endif()
  file(STRINGS "${KV_SRC}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(inc ${includes})
    if(inc MATCHES "\"([^/\"]+)/[^\"]*\"")
      set(to "${CMAKE_MATCH_1}")
      if(NOT to STREQUAL layer AND NOT to IN_LIST below_${layer})
        list(APPEND faults "${f}: ${layer} may not include ${to} (${inc})")
      elseif(to STREQUAL "form" AND layer IN_LIST no_form)
        list(APPEND faults "${f}: ${layer} works without the window's form (${inc})")
      endif()
    elseif(inc MATCHES "<Q[A-Za-z]*>" AND layer IN_LIST no_qt)
      list(APPEND faults "${f}: ${layer} builds without Qt (${inc})")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes against the layer order:\n${text}")
endif()
list(LENGTH files n)
message(STATUS "layer order kept by ${n} files")
