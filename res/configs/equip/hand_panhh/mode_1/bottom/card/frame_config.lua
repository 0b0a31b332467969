local root = {
	endX = -137.00,
	endY = 95.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -132.23,
			posY = 63.20,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -133.82,
			posY = 73.80,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.41,
			posY = 84.40,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root