local root = {
	plistName = "xianxi/jz_zuan_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_right_2_01.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_02.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_03.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_04.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_05.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_06.png",
			posX = -0.22,
			posY = -13.62,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_07.png",
			posX = 21.56,
			posY = -6.24,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_08.png",
			posX = 43.34,
			posY = 1.14,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_09.png",
			posX = 65.12,
			posY = 8.52,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_10.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root