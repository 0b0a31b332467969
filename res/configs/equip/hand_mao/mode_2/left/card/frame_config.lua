local root = {
	endX = 184.00,
	endY = 32.00,
	endIdx = 6,
	fallingIdx = 3,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 151.42,
			posY = 24.92,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 157.93,
			posY = 26.33,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 164.45,
			posY = 27.75,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 170.97,
			posY = 29.17,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 177.48,
			posY = 30.58,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 184.00,
			posY = 32.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 184.00,
			posY = 32.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 184.00,
			posY = 32.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root