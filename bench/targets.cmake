# One line per benchmark: name, source, libraries.
kesh_add_bench(device DeviceBench.cpp KeshKBHWI kesh_sim)
kesh_add_bench(profile ProfileBench.cpp kesh_data)
if(KESH_GUI)
    kesh_add_bench(app AppBench.cpp kesh_app kesh_sim)
    kesh_add_bench(trigger TriggerBench.cpp kesh_app)
    kesh_add_bench(multiselect MultiSelectBench.cpp kesh_app)
    kesh_add_bench(backlight BacklightBench.cpp kesh_app)
    kesh_add_bench(firmware FirmwareBench.cpp kesh_app)
    kesh_add_bench(track TrackBench.cpp kesh_app)
    # Start-up of the program beside a minimal Qt program, on an X display.
    find_package(X11 REQUIRED)
    kesh_add_bench(startup StartupBench.cpp kesh_sim X11::X11)
    add_executable(bench_minimal_window ${CMAKE_CURRENT_SOURCE_DIR}/MinimalPictureWindow.cpp)
    target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)
    target_compile_definitions(bench_startup PRIVATE
        KESH_PROGRAM_PATH="$<TARGET_FILE:kesh-vuzuvuvudor>"
        KESH_MINIMAL_PATH="$<TARGET_FILE:bench_minimal_window>"
        KESH_PICTURE_PATH="$<TARGET_FILE_DIR:kesh-vuzuvuvudor>/KeshKBRES/101.png")
    add_dependencies(bench_startup kesh-vuzuvuvudor bench_minimal_window)
endif()
