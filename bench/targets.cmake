# One line per benchmark: name, source, libraries. Skipped while the source is missing.
kesh_add_bench(device DeviceBench.cpp KeshKBHWI kesh_sim)
kesh_add_bench(profile ProfileBench.cpp kesh_data)
