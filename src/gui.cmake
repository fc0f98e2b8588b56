# The desktop program: the two windows and the Qt side of the platform,
# built as a library so the Qt Test tests drive the very same windows.
find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets)

add_library(griva_gui STATIC
  Grivau/MainForm.cpp
  Grivau/RunInProgressLook.cpp
  Status/StatusForm.cpp
  platform/qt/FormFont.cpp
  platform/qt/GrivaApplication.cpp
  platform/qt/HelpViewer.cpp
  platform/qt/QtFileDialogs.cpp
  platform/qt/QtMessageBoxes.cpp
  Preview/BoundaryCanvas.cpp
  Preview/PreviewWindow.cpp
)
set_target_properties(griva_gui PROPERTIES AUTOMOC ON)
target_link_libraries(griva_gui PUBLIC griva_engine griva_picture griva_export Qt6::Widgets PRIVATE griva_version)
# The icon and the help document travel inside the program; the document
# gets the version number on its way.
set(help_document ${CMAKE_BINARY_DIR}/generated/GRIVA.html)
configure_file(resources/GRIVA.html ${help_document} @ONLY)
set_source_files_properties(${help_document} PROPERTIES QT_RESOURCE_ALIAS GRIVA.html)
qt_add_resources(griva_gui griva_resources
  PREFIX /
  BASE resources
  FILES resources/griva.png ${help_document}
)

add_executable(griva main.cpp)
target_link_libraries(griva PRIVATE griva_gui)

install(TARGETS griva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${help_document} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/griva)
install(FILES resources/griva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/griva.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
