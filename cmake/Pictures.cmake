# The program's pictures (data/icons/*.svg) and the sizes at which a build without Qt's SVG
# module embeds them, rendered ahead as PNG files.
set(TORVANIC_PICTURE_SIZES 16 20 24 28 32 36 40 48 56 64 72 80 96 112 128 132 256)
file(GLOB TORVANIC_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/icons/*.svg)

# Gives TARGET the list of sizes (the code that picks a rendered size reads it).
function(torvanic_picture_sizes target)
  list(JOIN TORVANIC_PICTURE_SIZES "," sizes)
  target_compile_definitions(${target} PRIVATE "TORVANIC_PICTURE_SIZES=${sizes}")
endfunction()

# Renders every picture at every size with the tool icon-render (a target of this build, or the
# program RENDERER of a build for this machine) and embeds the files in TARGET as
# :/icons/<name>/<size>.png.
function(torvanic_png_pictures target renderer)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  list(JOIN TORVANIC_PICTURE_SIZES "," sizes)
  set(tool ${renderer})
  set(depends)
  if(TARGET ${renderer})
    # A cross build's own icon-render runs under the emulator, as its tests do.
    set(tool ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${renderer}>)
    set(depends ${renderer})
  endif()
  set(outputs)
  foreach(svg ${TORVANIC_PICTURES})
    get_filename_component(name ${svg} NAME_WE)
    set(files)
    foreach(size ${TORVANIC_PICTURE_SIZES})
      list(APPEND files ${dir}/icons/${name}/${size}.png)
    endforeach()
    add_custom_command(OUTPUT ${files}
      COMMAND ${tool} png ${dir}/icons/${name} ${sizes} ${svg}
      DEPENDS ${svg} ${depends}
      COMMENT "Rendering the picture ${name}" VERBATIM)
    list(APPEND outputs ${files})
  endforeach()
  qt_add_resources(${target} pictures PREFIX / BASE ${dir} FILES ${outputs})
  torvanic_picture_sizes(${target})
endfunction()

# A Windows program's resources: the program's icon at every size from 16 to 256 (rendered by the
# icon-render RENDERER into one icon file) and its version, from data/windows/torvanic.rc.in.
function(torvanic_windows_resources target renderer description)
  set(ico ${CMAKE_CURRENT_BINARY_DIR}/torvanic.ico)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${renderer} ico ${ico} 16,20,24,32,40,48,64,96,128,256 ${PROJECT_SOURCE_DIR}/data/icons/torvanic.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/data/icons/torvanic.svg
    COMMENT "Rendering the program's icon" VERBATIM)
  set(TORVANIC_ICO ${ico})
  set(TORVANIC_RC_NAME ${target})
  set(TORVANIC_RC_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/torvanic.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
  target_sources(${target} PRIVATE ${rc})
endfunction()
