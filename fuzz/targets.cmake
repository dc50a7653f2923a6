# One kesh_add_fuzz_target line per target.
