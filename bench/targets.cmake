# One line per benchmark: name, source, libraries.
kesh_add_bench(device DeviceBench.cpp KeshKBHWI kesh_sim)
kesh_add_bench(profile ProfileBench.cpp kesh_data)
if(KESH_GUI)
    kesh_add_bench(app AppBench.cpp kesh_app kesh_sim)
    kesh_add_bench(trigger TriggerBench.cpp kesh_app)
    kesh_add_bench(multiselect MultiSelectBench.cpp kesh_app)
endif()
