# Installs the QML modules the way Qt lays out its own: <prefix>/<Qt's QML folder>/Kyrane/...
# With Qt's prefix (the default here) an application finds them through Qt's own import
# path; with any other prefix one QML_IMPORT_PATH entry is enough. Qt 6.4's
# qt_add_qml_module installs nothing by itself.
include_guard(GLOBAL)

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX "${QT6_INSTALL_PREFIX}" CACHE PATH "Install prefix (Qt's by default)" FORCE)
endif()
include(GNUInstallDirs)
set(KYRANE_INSTALL_QMLDIR "${QT6_INSTALL_QML}" CACHE STRING
    "QML import folder under the install prefix (Qt's INSTALL_QMLDIR by default)")

# kyrane_install_qml_module(<target> [COMPONENT gallery]): installs the module of
# <target>: qmldir, type description, plug-in, documents and the qmldir files of its
# sub-folders, under KYRANE_INSTALL_QMLDIR/<its URI as a path>. Read when the folder's
# CMakeLists is done, so every document added to the module counts.
# The library is the component "library", which a plain `cmake --install` installs;
# the gallery's modules and program are "gallery", installed only when asked for
# (`cmake --install <build> --component gallery`).
function(kyrane_install_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "COMPONENT" "")
    if(NOT ARG_COMPONENT)
        set(ARG_COMPONENT library)
    endif()
    cmake_language(EVAL CODE
        "cmake_language(DEFER CALL _kyrane_install_qml_module [[${target}]] [[${ARG_COMPONENT}]])")
endfunction()

# The arguments that put an install rule into `component`.
function(kyrane_install_component component out)
    if(component STREQUAL "library")
        set(${out} COMPONENT library PARENT_SCOPE)
    else()
        set(${out} COMPONENT ${component} EXCLUDE_FROM_ALL PARENT_SCOPE)
    endif()
endfunction()

function(_kyrane_install_qml_module target component)
    kyrane_install_component(${component} into)
    get_target_property(path ${target} QT_QML_MODULE_TARGET_PATH)
    get_target_property(output ${target} QT_QML_MODULE_OUTPUT_DIRECTORY)
    get_target_property(typeinfo ${target} QT_QML_MODULE_TYPEINFO)
    get_target_property(plugin ${target} QT_QML_MODULE_PLUGIN_TARGET)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(documents ${target} QT_QML_MODULE_QML_FILES)
    set(destination ${KYRANE_INSTALL_QMLDIR}/${path})

    install(FILES ${output}/qmldir ${output}/${typeinfo} DESTINATION ${destination} ${into})
    install(TARGETS ${plugin} LIBRARY DESTINATION ${destination} ${into})
    get_target_property(backing_type ${target} TYPE)
    if(NOT plugin STREQUAL target AND backing_type STREQUAL "SHARED_LIBRARY")
        # A shared backing library (the field bases) stays with its module, so the
        # installed modules are one self-contained folder. It needs only Qt.
        install(TARGETS ${target} LIBRARY DESTINATION ${destination} ${into})
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
    endif()
    # A plug-in finds the shared module libraries it links relative to itself, never
    # in the build tree; one that links none needs only Qt, which the application loaded.
    set(rpath)
    foreach(linker IN ITEMS ${target} ${plugin})
        get_target_property(linked ${linker} LINK_LIBRARIES)
        foreach(library IN LISTS linked)
            if(NOT TARGET ${library} OR library STREQUAL plugin)
                continue()
            endif()
            get_target_property(library_type ${library} TYPE)
            get_target_property(library_path ${library} QT_QML_MODULE_TARGET_PATH)
            if(library_type STREQUAL "SHARED_LIBRARY" AND library_path)
                file(RELATIVE_PATH to_library /${destination} /${KYRANE_INSTALL_QMLDIR}/${library_path})
                if(to_library STREQUAL "")
                    list(APPEND rpath "$ORIGIN")
                else()
                    list(APPEND rpath "$ORIGIN/${to_library}")
                endif()
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES rpath)
    set_target_properties(${plugin} PROPERTIES INSTALL_RPATH "${rpath}")

    # The engine reads the documents from the plug-in's resources ("prefer" in the qmldir);
    # the copies on disk are for tools such as qmllint and qmlls, as in Qt's own modules.
    # A document in a sub-folder with a qmldir of its own (the theme's token tree, a
    # family's private singletons) is read through that qmldir, so it goes along.
    if(NOT documents)
        set(documents)
    endif()
    get_target_property(resources ${target} QT_QML_MODULE_RESOURCES)
    if(NOT resources)
        set(resources)
    endif()
    set(folder_qmldirs)
    foreach(resource IN LISTS resources)
        get_filename_component(name ${resource} NAME)
        if(name STREQUAL "qmldir")
            list(APPEND folder_qmldirs ${resource})
        endif()
    endforeach()
    foreach(document IN LISTS documents folder_qmldirs)
        get_source_file_property(alias ${document} QT_RESOURCE_ALIAS)
        if(NOT alias)
            file(RELATIVE_PATH alias ${source_dir} ${document})
        endif()
        get_filename_component(folder ${alias} DIRECTORY)
        get_filename_component(name ${alias} NAME)
        install(FILES ${document} DESTINATION ${destination}/${folder} RENAME ${name} ${into})
    endforeach()
endfunction()

# kyrane_install_package(<native library target>): the CMake package of the library
# component, <prefix>/<libdir>/cmake/Kyrane, which an application finds with
# find_package(Kyrane) (cmake/KyraneConfig.cmake.in says what it gives).
function(kyrane_install_package templates)
    include(CMakePackageConfigHelpers)
    get_target_property(path ${templates} QT_QML_MODULE_TARGET_PATH)
    get_target_property(name ${templates} OUTPUT_NAME)
    if(NOT name)
        set(name ${templates})
    endif()
    set(KYRANE_TEMPLATES_SONAME ${CMAKE_SHARED_LIBRARY_PREFIX}${name}${CMAKE_SHARED_LIBRARY_SUFFIX})
    set(KYRANE_TEMPLATES_FILE ${path}/${KYRANE_TEMPLATES_SONAME})
    set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/Kyrane)
    set(folder ${CMAKE_BINARY_DIR}/cmake/Kyrane)
    configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/KyraneConfig.cmake.in ${folder}/KyraneConfig.cmake
        INSTALL_DESTINATION ${destination} PATH_VARS KYRANE_INSTALL_QMLDIR)
    write_basic_package_version_file(${folder}/KyraneConfigVersion.cmake
        VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
    kyrane_install_component(library into)
    install(FILES ${folder}/KyraneConfig.cmake ${folder}/KyraneConfigVersion.cmake DESTINATION ${destination} ${into})
endfunction()
