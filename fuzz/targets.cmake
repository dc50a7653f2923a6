# One line per target: name, source, libraries and, where it is not
# fuzz/corpus/<name>/, the corpus. The profile targets share one corpus with the golden profile;
# every target fed keyboard reports shares the reports corpus.
kesh_add_fuzz_target(device_reports DeviceReportsFuzz.cpp KeshKBHWI)
kesh_add_fuzz_target(device_firmware DeviceFirmwareFuzz.cpp KeshKBHWI)
kesh_add_fuzz_target(profile_load ProfileLoadFuzz.cpp kesh_data CORPUS fuzz/corpus/profile tests/data/golden)
kesh_add_fuzz_target(profile_key_write ProfileKeyWriteFuzz.cpp kesh_data kesh_sim
                     CORPUS fuzz/corpus/profile tests/data/golden)
kesh_add_fuzz_target(device_operations DeviceOperationsFuzz.cpp kesh_data CORPUS fuzz/corpus/device_reports)
kesh_add_fuzz_target(key_track KeyTrackFuzz.cpp KeshKBHWI CORPUS fuzz/corpus/device_reports)
kesh_add_fuzz_target(discovery_text DiscoveryTextFuzz.cpp KeshKBHWI)
kesh_add_fuzz_target(sim_host_reports SimHostReportsFuzz.cpp kesh_sim KeshKBHWI CORPUS fuzz/corpus/device_reports)
if(KESH_GUI)
    kesh_add_fuzz_target(resource_picture ResourcePictureFuzz.cpp kesh_gui)
endif()
