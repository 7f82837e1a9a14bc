# The menu entry and the AppStream metainfo speak every language of po/LINGUAS:
# msgfmt merges the translated texts of po/<lang>.po into the English file.
find_program(VELMORA_MSGFMT msgfmt REQUIRED)

set(VELMORA_PO_DIR ${PROJECT_SOURCE_DIR}/po)

# The catalogs po/LINGUAS names (words separated by blanks or lines, # comments).
function(velmora_po_files out_var)
  file(STRINGS ${VELMORA_PO_DIR}/LINGUAS _lines REGEX "^[^#]")
  string(REGEX MATCHALL "[^ \t;]+" _languages "${_lines}")
  list(TRANSFORM _languages PREPEND ${VELMORA_PO_DIR}/)
  list(TRANSFORM _languages APPEND .po)
  set(${out_var} ${_languages} PARENT_SCOPE)
  # A language added to LINGUAS reconfigures, so its catalog becomes a dependency.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELMORA_PO_DIR}/LINGUAS)
endfunction()

# velmora_merge_translations(<desktop|xml> TEMPLATE OUTPUT): OUTPUT is TEMPLATE with
# every translation of po/ added (Name[de]=..., <summary xml:lang="de">...), made
# again when TEMPLATE or a catalog changes. For metainfo the ITS rules that
# AppStream installs pick the texts; they go by TEMPLATE's name (*.metainfo.xml).
function(velmora_merge_translations kind template output)
  velmora_po_files(_catalogs)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 --unset=LANGUAGE
            ${VELMORA_MSGFMT} --${kind} --template=${template} -d ${VELMORA_PO_DIR} -o ${output}
    DEPENDS ${template} ${VELMORA_PO_DIR}/LINGUAS ${_catalogs}
    COMMENT "Adding the translations to ${output}"
    VERBATIM)
endfunction()
