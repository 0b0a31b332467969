local root = {
	plistName = "default/jz_zuan_default_right_2.plist",
	frames = {
		{
			frameName = "jz_zuan_default_right_2_01.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_02.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_03.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_04.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_05.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_06.png",
			posX = -5.74,
			posY = -16.46,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_07.png",
			posX = 13.52,
			posY = -9.92,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_08.png",
			posX = 32.78,
			posY = -3.38,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_09.png",
			posX = 52.04,
			posY = 3.16,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_right_2_10.png",
			posX = -25.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root