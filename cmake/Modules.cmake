# Lets a target include "NAME/header.h" for its own folder, without seeing the folders beside it.
function(marlox_export_folder target name)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# In a unity build (the release preset) the sources of one folder compile as one, which is several times
# quicker from scratch. Their file-local names must therefore differ.
function(marlox_group_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
        if(source MATCHES "_(qml|js)\\.cpp$" AND generated)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP compiled_qml)
        elseif(source MATCHES "\\.cpp$" AND NOT generated)
            cmake_path(GET source PARENT_PATH folder)
            cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
            string(MAKE_C_IDENTIFIER ${folder} group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endif()
    endforeach()
endfunction()

function(marlox_precompile target)
    marlox_group_by_folder(${target})
    target_precompile_headers(${target} PRIVATE
        <QColor> <QDateTime> <QImage> <QPointer> <QQmlComponent> <QQuickItem> <QQuickPaintedItem> <QVector3D>
        <QDir> <QEasingCurve> <QMetaEnum> <QQmlProperty> <QQmlEngine> <QQuickWindow> <QTimer>
        <algorithm> <cmath> <coroutine> <functional> <future> <list> <memory> <optional> <vector> <nlohmann/json.hpp> ${ARGN})
endfunction()

# marlox_module(TARGET URI name FOLDERS folder... [IMPORTS module...])
# A library of every source and QML file below the folders, importable from QML under its URI.
function(marlox_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" URI "FOLDERS;IMPORTS")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*)
        list(APPEND files ${found})
    endforeach()
    foreach(file IN LISTS files)
        if(file MATCHES "\\.(h|cpp)$" AND NOT file MATCHES "(^|/)main\\.cpp$")
            list(APPEND sources ${file})
            cmake_path(GET file PARENT_PATH folder)
            list(APPEND source_folders ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        elseif(file MATCHES "\\.(qml|js)$")
            list(APPEND scenes ${file})
            file(STRINGS ${file} singleton REGEX "^pragma Singleton")
            if(singleton)
                set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
            endif()
        elseif(file MATCHES "\\.(frag|vert|glsl|jsonc?)$")
            list(APPEND resources ${file})
        endif()
    endforeach()

    add_library(${target} SHARED ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # A release carries its QML compiled, for a quick launch; the other builds compile it when it loads.
    if(NOT CMAKE_BUILD_TYPE STREQUAL Release)
        set(compile_late NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        NO_PLUGIN ${compile_late} NO_LINT DEPENDENCIES QtQuick IMPORTS ${arg_IMPORTS}
        QML_FILES ${scenes} RESOURCES ${resources})
    marlox_precompile(${target})

    # The generated type registration includes headers by their bare names.
    list(REMOVE_DUPLICATES source_folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${source_folders}")

    if(scenes)
        add_custom_target(lint-${target}
            COMMAND Qt6::qmllint -I ${QT_QML_OUTPUT_DIRECTORY} ${scenes}
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} COMMENT "Linting the QML of ${arg_URI}")
        add_dependencies(lint-${target} ${target})
        add_dependencies(lint-qml lint-${target})
    endif()
endfunction()

add_custom_target(lint-qml)
