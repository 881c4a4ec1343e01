#pragma once
// View factors between a flame surface and a small receiving area at distance x: the flat plate,
// the sphere, the half-cylinders lying on the ground, the cylinder standing on its end (upright,
// inclined downwind, receiver across the inclination) and the truncated upright cone. Pure
// arithmetic; a guard that fails, or a model or variant that does not exist, gives 0.

namespace heldra {

// The factors towards a vertical and a horizontal receiving area and their combination.
struct TViewFactor
{
    double Vertical = 0;
    double Horizontal = 0;
    double Total = 0;
};

// Emitter models as the heat-flux window numbers them (CL01).
enum class TEmitterModel
{
    Plate = 1,
    Sphere = 2,
    HalfCylinders = 3,
    InclinedCylinder = 4,
    TruncatedCone = 5,
};

// The plate of two parts of lengths L1 and L2 seen from height H of the object.
TViewFactor PlateViewFactor(double x, double height, double length1, double length2);
// A sphere of radius R; Theta the angle between the area's normal and the centre, Beta half the
// angle the sphere is seen under (degrees).
double SphereViewFactor(double x, double thetaDeg, double betaDeg, double radius);
// Half-cylinders of radius R and part lengths L1, L2, for the rays Л1-Л6.
TViewFactor HalfCylinderRaysViewFactor(double x, double radius, double length1, double length2);
// The axis points ЛС1-ЛС2 of half-cylinders of radius R.
double HalfCylinderAxisViewFactor(double x, double radius);
// An upright cylinder in relative measures: H the distance and L the height, both over the radius.
TViewFactor UprightCylinderViewFactor(double relDistance, double relHeight);
// The cylinder of diameter D and height L1 + L2 inclined by Theta (degrees): downwind of the centre
// of its lower face (direction 1), across the plane of inclination (2) or upright (3).
TViewFactor InclinedCylinderViewFactor(int direction, double x, double diameter, double length1, double length2,
                                       double thetaDeg);
// The truncated upright cone of half-angle Beta (degrees) and heights S and H at horizontal
// distance Rho: the receiving plane cuts the cone (variant 1) or not (2).
double TruncatedConeViewFactor(int variant, double rho, double betaDeg, double s, double h);

// The inputs of one emitter as the heat-flux method row keeps them.
struct TEmitterInputs
{
    int Model = 0;        // CL01
    int Variant = 0;      // CL02 (half-cylinders), CL03 (inclined cylinder) or CL04 (cone)
    double H = 0;
    double K5 = 0, K6 = 0, K7 = 0;
    double M = 0;         // radius of the sphere and of the half-cylinders
    double G2 = 0;        // characteristic size of the source
};
// The view factor of the chosen model at distance X.
double CountQ(const TEmitterInputs& inputs, double x);

}   // namespace heldra
