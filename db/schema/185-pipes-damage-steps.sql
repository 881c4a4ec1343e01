-- The damage assessment's air payment norm: the above-limit norm (VSV, roubles per tonne) of a
-- pollutant in the air payment norms, which the air pollutant picker writes into the damage row.
ALTER TABLE B0306 ADD VSV DOUBLE PRECISION;
