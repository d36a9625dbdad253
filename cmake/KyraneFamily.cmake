# One call per component family module (qml/Kyrane/Core/<Family>/CMakeLists.txt):
#
#   kyrane_add_family(<Family>
#       QML_FILES  <public documents>
#       SINGLETONS <documents listed as singletons (public, or private helpers)>
#       PRIVATE    <documents and scripts the qmldir leaves out: private/ parts>
#       SOURCES    <C++ registering a public type of the templates library again>
#       RESOURCES  <other files of the module>
#       IMPORTS    <families an importer of this one gets as well>
#       USES       <families its documents import without passing them on>
#       PARTS      <Class>::<Part> <document> ...)
#
# makes the module Kyrane.Core.<Family> (target KyraneCore<Family>; a dotted name
# such as Table.impl gives KyraneCoreTableImpl): documents over the native bases
# of Kyrane.Core.Templates, whose library the plug-in links. The templates module
# is a dependency, never an import, so its internal types stay out of
# `import Kyrane.Core`. The module installs with kyrane_install_qml_module.
#
# PARTS pairs a part of a native base (its `Part` enum, e.g. IconBase::RingPart,
# or a document it reads, e.g. ThemeSingletons::IconsDocument) with the
# document of this module that makes it; the plug-in hands the pairs to
# the base's library as it loads (PartDocuments). The class is declared in
# <class in lower case>.h, and the document must be one of the module's own.
include_guard(GLOBAL)

function(kyrane_family_target family out)
    string(REPLACE "." ";" parts "${family}")
    set(name KyraneCore)
    foreach(part IN LISTS parts)
        string(SUBSTRING "${part}" 0 1 head)
        string(SUBSTRING "${part}" 1 -1 tail)
        string(TOUPPER "${head}" head)
        string(APPEND name "${head}${tail}")
    endforeach()
    set(${out} ${name} PARENT_SCOPE)
endfunction()

function(kyrane_add_family family)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" ""
        "QML_FILES;SINGLETONS;PRIVATE;SOURCES;RESOURCES;IMPORTS;USES;PARTS")
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "kyrane_add_family(${family}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    kyrane_family_target(${family} target)

    if(ARG_SINGLETONS)
        set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    if(ARG_PRIVATE)
        set_source_files_properties(${ARG_PRIVATE} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
    endif()

    set(imports)
    set(dependencies QtQuick Kyrane.Core.Templates)
    set(build_order KyraneCoreTemplates)
    foreach(imported IN LISTS ARG_IMPORTS)
        list(APPEND imports Kyrane.Core.${imported})
        kyrane_family_target(${imported} imported_target)
        list(APPEND build_order ${imported_target})
    endforeach()
    foreach(used IN LISTS ARG_USES)
        list(APPEND dependencies Kyrane.Core.${used})
        kyrane_family_target(${used} used_target)
        list(APPEND build_order ${used_target})
    endforeach()

    if(ARG_PARTS)
        _kyrane_family_parts(${family} ${target} parts_source
            "${ARG_QML_FILES};${ARG_SINGLETONS};${ARG_PRIVATE}" ${ARG_PARTS})
        list(APPEND ARG_SOURCES ${parts_source})
    endif()

    # Only the sections that hold something: an empty one takes the next keyword as its value.
    set(sections)
    foreach(section IN ITEMS SOURCES RESOURCES)
        if(ARG_${section})
            list(APPEND sections ${section} ${ARG_${section}})
        endif()
    endforeach()
    if(imports)
        list(APPEND sections IMPORTS ${imports})
    endif()

    qt_add_qml_module(${target}
        URI Kyrane.Core.${family}
        VERSION 6.0
        RESOURCE_PREFIX /qt/qml
        IMPORT_PATH ${KYRANE_QML_DIR}
        PLUGIN_TARGET ${target}
        QML_FILES ${ARG_QML_FILES} ${ARG_SINGLETONS} ${ARG_PRIVATE}
        DEPENDENCIES ${dependencies}
        ${sections}
    )
    kyrane_install_qml_module(${target})
    target_link_libraries(${target} PRIVATE KyraneCoreTemplates)
    add_dependencies(${target} ${build_order})
endfunction()

# Writes the plug-in source that gives the templates library this module's part documents.
function(_kyrane_family_parts family target out files)
    set(pairs ${ARGN})
    list(LENGTH pairs count)
    math(EXPR odd "${count} % 2")
    if(count EQUAL 0 OR odd)
        message(FATAL_ERROR "kyrane_add_family(${family}): PARTS takes <Class>::<Part> <document> pairs")
    endif()
    string(REPLACE "." "/" path "Kyrane/Core/${family}")
    set(headers)
    set(calls)
    math(EXPR last "${count} - 1")
    foreach(index RANGE 0 ${last} 2)
        math(EXPR next "${index} + 1")
        list(GET pairs ${index} part)
        list(GET pairs ${next} document)
        if(NOT part MATCHES "^([A-Za-z0-9_]+)::[A-Za-z0-9_]+$")
            message(FATAL_ERROR "kyrane_add_family(${family}): ${part} is no <Class>::<Part>")
        endif()
        set(class ${CMAKE_MATCH_1})
        if(NOT document IN_LIST files)
            message(FATAL_ERROR "kyrane_add_family(${family}): the part document ${document} is not in the module")
        endif()
        string(TOLOWER "${class}" header)
        list(APPEND headers "#include \"${header}.h\"")
        string(APPEND calls "    PartDocuments::provide(&${class}::staticMetaObject, ${part},\n"
                            "                           QStringLiteral(\"qrc:/qt/qml/${path}/${document}\"));\n")
    endforeach()
    list(REMOVE_DUPLICATES headers)
    list(JOIN headers "\n" includes)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_parts.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Generated by kyrane_add_family: the documents of this module that native
// bases make their parts from or read, handed over as the plug-in loads.
#include \"partdocuments.h\"
${includes}

#include <QtGlobal>

namespace {

void provideParts()
{
${calls}}

} // namespace

Q_CONSTRUCTOR_FUNCTION(provideParts)
" @ONLY)
    set(${out} ${source} PARENT_SCOPE)
endfunction()
