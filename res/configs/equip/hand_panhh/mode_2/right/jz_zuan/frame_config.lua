local root = {
	plistName = "xianxi/jz_zuan_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_right_2_01.png",
			posX = -29.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_02.png",
			posX = -29.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_03.png",
			posX = -29.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_04.png",
			posX = -29.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_05.png",
			posX = -29.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_06.png",
			posX = -8.48,
			posY = -11.04,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_07.png",
			posX = 12.04,
			posY = -4.08,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_08.png",
			posX = 32.56,
			posY = 2.88,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_09.png",
			posX = 53.08,
			posY = 9.84,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_10.png",
			posX = -29.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root