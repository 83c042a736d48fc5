within Modelica.Electrical.Examples;
#pragma once (directives run to the line end)
model RCCircuit "A resistor and a capacitor driven by a step"
  import SI = Modelica.SIunits;
  /* Parameters of the circuit; the values follow the
     data sheet of the test board. */
  parameter SI.Resistance R = 1e3 "Resistance";
  parameter SI.Capacitance C = 4.7E-6 "Capacitance";
  parameter Real tau = R*C "Time constant";
  parameter Integer n(min = 1) = 3;
  parameter Boolean useHeat = false;
  constant Real 'speed of light' = 2.99792458e8;
  discrete Integer count(start = 0);
  Real v(start = 0.0, fixed = true) "Voltage over the capacitor";
  Real i "Current through the resistor";
  Real x[n];
  input Real u;
  output Real y;
protected
  Real e = 0.5;
  flow Real q;
public
  replaceable package Medium = Modelica.Media.Water.StandardWater;
  record Point
    Real px;
    Real py;
  end Point;
  type Voltage = Real(unit = "V");
initial equation
  x = zeros(n);
equation
  i = (u - v)/R;          // Ohm's law
  C*der(v) = i;
  y = if v > 0.9*u then 1 else 0;
  for k in 1:n loop
    der(x[k]) = -x[k]/tau + k;
  end for;
  when sample(0, 0.1) then
    count = pre(count) + 1;
  elseif v >= u then
    count = 0;
  end when;
  connect(a.p, b.n) annotation (Line(points = {{-10, 0}, {10, 0}}));
  assert(v <> 2*u and not useHeat or true, "Voltage out of range:
 the capacitor cannot hold more than the input");
algorithm
  e := e .* 2 ./ 3 .+ 1 .- 1 .^ 2;
  while e > 1 loop
    e := e/2;
  end while;
  if e == 0 then
    return;
  end if;
end RCCircuit;

partial block Gain "Output the input times a gain"
  extends Interfaces.SISO;
  parameter Real k(final unit = "1") = 1;
  inner Real env;
  outer Real world;
equation
  y = k*u;
  annotation (Documentation(info = "<html>
<p>Multiplies the input by <b>k</b>.</p>
</html>"));
end Gain;

connector Pin "Pin of an electrical component"
  Real v;
  flow Real i;
end Pin;

redeclare function extends f "an extended function"
  input Real a;
  output Real b;
algorithm
  b := a * 2;
end f;

class Unfinished
  Real 'open name
  continues' = 1;
  /* a comment that is never closed
end Unfinished;
