# One line per target: name, source, libraries and, where it is not
# fuzz/corpus/<name>/, the corpus. The profile targets share one corpus with the golden profile.
kesh_add_fuzz_target(device_reports DeviceReportsFuzz.cpp KeshKBHWI)
kesh_add_fuzz_target(device_firmware DeviceFirmwareFuzz.cpp KeshKBHWI)
kesh_add_fuzz_target(profile_load ProfileLoadFuzz.cpp kesh_data CORPUS fuzz/corpus/profile tests/data/golden)
kesh_add_fuzz_target(profile_key_write ProfileKeyWriteFuzz.cpp kesh_data kesh_sim
                     CORPUS fuzz/corpus/profile tests/data/golden)
