// A figure the core computes from what the user is typing. Each change of `deps` asks again;
// only the newest question's answer is shown, so a slow answer to an older text never
// overwrites a newer one. Until the first answer, and while `compute` is null (nothing to
// ask), the figure is null. A refusal of the newest question empties the figure and goes to
// `onRefusal` (the console when none is given).
import { useEffect, useRef, useState } from 'preact/hooks';

export function useLatest<T>(
  compute: (() => Promise<T>) | null,
  deps: readonly unknown[],
  onRefusal: (refusal: unknown) => void = (refusal) => console.error(String(refusal)),
): T | null {
  const [value, setValue] = useState<T | null>(null);
  const latest = useRef(0);
  useEffect(() => {
    const question = ++latest.current;
    if (!compute) {
      setValue(null);
      return;
    }
    compute().then(
      (answer) => question === latest.current && setValue(answer),
      (refusal) => {
        if (question !== latest.current) return;
        setValue(null);
        onRefusal(refusal);
      },
    );
    return () => {
      latest.current++;
    };
  }, deps);
  return value;
}
